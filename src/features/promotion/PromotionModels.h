#pragma once

#include "service/models/ConfigModels.h"

namespace fenniq {

/// The state of a task, which the service sends as a whole JSON number. Its text ("2") or a fraction (2.5) is
/// no state at all, where the mapper would read both as 2.
struct TaskState {
    qint64 value = 0;

    friend bool operator==(TaskState state, qint64 value) { return state.value == value; }
};

template <>
inline std::optional<TaskState> fromJson(const QJsonValue &value)
{
    const auto whole = wholeNumber(value);
    return whole ? std::optional(TaskState{*whole}) : std::nullopt;
}

/// The "scheme", "link" and "cover" of an object whose values count only as JSON strings.
inline VADModel linkRecordOf(const QJsonValue &record)
{
    return {.title = jsonText(record["title"]),
            .cover = jsonText(record["cover"]),
            .link = jsonText(record["link"]),
            .scheme = jsonText(record["scheme"])};
}

/// A row of the task centre.
struct FindTaskModel {
    enum State { ToDo = 1, Done = 2 };

    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<QString> jump_link; ///< The scheme and its argument in one: "video://123".
    std::optional<TaskState> is_ok;   ///< A `State`; any other, or none, reads "已完成" on a button.

    FENNIQ_FIELDS(title, subtitle, jump_link, is_ok)
};

/// The promotion home record, which the discover page and the task centre both show.
struct FindPageModel {
    std::optional<qint64> balance;    ///< Yuan that can be withdrawn.
    std::optional<qint64> last_count; ///< Days signed in in a row.
    std::optional<qint64> total_perf;
    bool is_sign = false;
    std::optional<QList<FindTaskModel>> task;
    std::optional<QJsonObject> ad; ///< Above the task list: a "cover", and a "scheme" and "link" to follow.
    std::optional<qint64> invite_people;
    std::optional<QString> sign_in_reward; ///< The JSON text of an object: reward texts by day.
    std::optional<qint64> ads1_seconds;
    std::optional<QList<VADModel>> ads1; ///< The discover page's banner.
    std::optional<qint64> ads2_seconds;
    std::optional<QList<VADModel>> ads2; ///< The task centre's banner.

    FENNIQ_FIELDS(balance, last_count, total_perf, is_sign, task, ad, invite_people, sign_in_reward,
                  ads1_seconds, ads1, ads2_seconds, ads2)
};

struct LimitRewardModel {
    std::optional<qint64> vipTime;

    FENNIQ_FIELDS(vipTime)
};

/// A task of the time-limited activity: to invite `condition` people.
struct LimitTaskModel {
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<qint64> fulfill_number;
    std::optional<qint64> condition;
    std::optional<TaskState> is_ok; ///< Only 2 means anything: under way.
    std::optional<LimitRewardModel> reward;

    /// The 2 that means "done" in the task centre means the opposite here.
    bool isUnderWay() const { return is_ok == 2; }

    FENNIQ_FIELDS(title, subtitle, fulfill_number, condition, is_ok, reward)
};

} // namespace fenniq
