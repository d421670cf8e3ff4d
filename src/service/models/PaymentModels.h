/*
 * Describes what can be bought, the orders for it and the changes of a balance, as records that
 * Mapper.h fills from JSON. A plan or a coin package holds its ways to pay, and each way its
 * channels, so one answer is read several levels deep; orders and balance changes are flat.
 */
#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// One channel of a payment way.
struct PayDetail {
    std::optional<qint64> id;
    std::optional<QString> img;
    std::optional<qint64> pay_type;
    std::optional<QString> name;

    FENNIQ_FIELDS(id, img, pay_type, name)
};

/// One way to pay.
struct PaymentModel {
    // Absent and empty differ: a missing key leaves no list, while [] gives a list without
    // channels.
    std::optional<QList<PayDetail>> pay_list;
    std::optional<QString> img;
    std::optional<qint64> pay_type; ///< 4 pays from the coin balance.
    std::optional<QString> name;

    FENNIQ_FIELDS(pay_list, img, pay_type, name)
};

/// The feature rows of a plan.
struct featureModel {
    // The plan's jdata has to be an object with this key; a bare array there leaves jdata absent.
    // The rows stay raw objects.
    std::optional<QList<QJsonObject>> feature;

    FENNIQ_FIELDS(feature)
};

/// One VIP plan.
struct VIPItemModel {
    std::optional<qint64> id;
    std::optional<QString> day;
    std::optional<qint64> coins; ///< The price when paid with coins.
    // Not optional: it stays 1 when the key is absent, null or unreadable. The range is not
    // checked, so 9 arrives as 9 and code that picks by period needs a case for other values.
    qint64 color = 1;            ///< The period: 1 day, 2 month, 3 quarter, 4 year, 5 for ever.
    std::optional<QString> intro;
    std::optional<qint64> is_super;
    std::optional<featureModel> jdata;
    std::optional<QString> mark;
    std::optional<QList<PaymentModel>> payment;
    std::optional<qint64> price;      ///< The list price.
    std::optional<qint64> true_price; ///< The price charged.
    std::optional<QString> remark;
    std::optional<qint64> send_num;
    std::optional<QString> send_remark;
    std::optional<QString> coin_remark;
    std::optional<qint64> send_type;
    std::optional<QString> title;

    FENNIQ_FIELDS(id, day, coins, color, intro, is_super, jdata, mark, payment, price, true_price, remark,
                  send_num, send_remark, coin_remark, send_type, title)
};

/// One coin package.
struct CoinItemModel {
    std::optional<qint64> id;
    std::optional<qint64> coins;
    std::optional<QString> intro;
    std::optional<QList<PaymentModel>> payment;
    std::optional<qint64> price;      ///< The list price.
    // Plays the part that true_price has in VIPItemModel, under another key.
    std::optional<qint64> real_price; ///< The price charged.
    std::optional<QString> buy_notice;

    FENNIQ_FIELDS(id, coins, intro, payment, price, real_price, buy_notice)
};

// The record of one coin purchase. Ids and counts are integers, while amounts and times are texts
// that nothing here parses.
struct CoinOrderModel {
    std::optional<qint64> id;
    std::optional<qint64> user_id;
    std::optional<QString> order_sn;
    std::optional<QString> user_code;
    std::optional<qint64> user_parent_id;
    std::optional<QString> user_channel_id;
    std::optional<qint64> coins_id;
    std::optional<qint64> coins;
    std::optional<qint64> payment_id;
    std::optional<QString> payment_name;
    // The text "19.90" stays as it is, but fromJson turns the JSON number 19.90 into "19.9".
    std::optional<QString> order_amount;
    std::optional<QString> real_amount;
    std::optional<qint64> status;
    std::optional<QString> pay_time;
    std::optional<QString> trade_no;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    FENNIQ_FIELDS(id, user_id, order_sn, user_code, user_parent_id, user_channel_id, coins_id, coins,
                  payment_id, payment_name, order_amount, real_amount, status, pay_time, trade_no, created_at,
                  updated_at)
};

// The record of one VIP purchase. It repeats many fields of CoinOrderModel, so a change to a
// common key has to be made in both. Moving them to a shared base would break checkFieldCount,
// whose structured binding needs the members in one class.
struct VIPOrderModel {
    std::optional<qint64> id;
    std::optional<qint64> user_id;
    std::optional<QString> order_sn;
    std::optional<QString> user_code;
    std::optional<qint64> user_parent_id;
    std::optional<QString> user_channel_id;
    std::optional<qint64> vip_id;
    std::optional<qint64> vip_days;
    std::optional<qint64> payment_id;
    // A text here but an integer in PaymentModel: fromJson reads 4 as "4", so comparing the two
    // takes a conversion.
    std::optional<QString> pay_type;
    std::optional<QString> pay_gate_way;
    std::optional<QString> pay_gate_type;
    std::optional<QString> package_info;
    std::optional<QString> payment_name;
    std::optional<QString> order_amount;
    std::optional<QString> real_amount;
    std::optional<QString> repair_remark;
    std::optional<qint64> status;
    std::optional<QString> pay_time;
    std::optional<QString> trade_no;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    std::optional<qint64> is_user_proof;
    std::optional<QString> payproof_imgs;
    std::optional<QString> vip_title;

    FENNIQ_FIELDS(id, user_id, order_sn, user_code, user_parent_id, user_channel_id, vip_id, vip_days,
                  payment_id, pay_type, pay_gate_way, pay_gate_type, package_info, payment_name, order_amount,
                  real_amount, repair_remark, status, pay_time, trade_no, created_at, updated_at,
                  is_user_proof, payproof_imgs, vip_title)
};

/// One change of the coin or cash balance.
struct ChangeRec {
    std::optional<qint64> way;
    // This and the two amounts below are read independently as texts; nothing here checks that
    // they add up.
    std::optional<QString> amount;
    std::optional<QString> before_amount;
    std::optional<QString> after_amount;
    std::optional<QString> created_at;
    std::optional<QString> type_text;

    FENNIQ_FIELDS(way, amount, before_amount, after_amount, created_at, type_text)
};

} // namespace fenniq
