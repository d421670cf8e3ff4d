// The input is an answer's body, and also the plain text of its "data". A member of that which is named
// after a model is read as that model.

#include "core/Cipher.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "features/messages/lists/MessageModels.h"
#include "features/promotion/PromotionModels.h"
#include "fuzz/Fuzzer.h"
#include "service/models/CreatorModels.h"
#include "service/models/PaymentModels.h"
#include "service/models/VideoModels.h"
#include "service/network/Wire.h"

#include <cmath>

namespace fenniq::fuzz {
namespace {

const QString kKey = Settings().payloadKey;

/// Calls `visit(key, member)` for each field.
template <Mappable Model>
void forEachField(Model &model, auto visit)
{
    static const QStringList keys = detail::splitFieldNames(Model::kFieldNames);
    auto key = keys.begin();
    model.visitFields([&](auto &...field) { (visit(*key++, field), ...); });
}

/// JSON that fills every field of a `T`.
template <typename T>
QJsonValue sampleOf(T value)
{
    if constexpr (Mappable<T>) {
        QJsonObject object;
        forEachField(value, [&](const QString &key, const auto &field) { object[key] = sampleOf(field); });
        return object;
    } else if constexpr (std::is_same_v<T, QString>) {
        return "12";
    } else if constexpr (std::is_constructible_v<QJsonValue, T>) {
        return value;
    } else if constexpr (std::is_same_v<T, TaskState>) {
        return 2;
    } else if constexpr (requires { value.has_value(); }) {
        return sampleOf(typename T::value_type());
    } else {
        return QJsonArray{sampleOf(typename T::value_type())};
    }
}

/// What was sent in the type of its field is kept exactly, whatever stands beside it. What can't be read
/// leaves a list without that entry.
template <typename T>
void requireFaithful(T &read, const QJsonValue &sent)
{
    if constexpr (Mappable<T>) {
        forEachField(read, [&](const QString &key, auto &field) { requireFaithful(field, sent[key]); });
    } else if constexpr (std::is_same_v<T, QString>) {
        REQUIRE(!sent.isString() || read == sent.toString());
        REQUIRE(!sent.isDouble() || read.toDouble() == sent.toDouble());
    } else if constexpr (std::is_same_v<T, qint64>) {
        REQUIRE(read == sent.toInteger(toInteger(sent.toString()).value_or(read)));
    } else if constexpr (std::is_same_v<T, double>) {
        REQUIRE(std::isfinite(read) && read == sent.toDouble(read));
    } else if constexpr (std::is_same_v<T, bool>) {
        REQUIRE(read == sent.toBool(read));
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        REQUIRE(read == sent.toObject());
    } else if constexpr (std::is_same_v<T, TaskState>) {
        REQUIRE(read.value == sent.toDouble());
    } else if constexpr (requires { read.has_value(); }) {
        static const QJsonValue::Type ownType = sampleOf(T()).type();
        // Only a number can be of the right type and still not fit.
        REQUIRE(read || sent.type() != ownType || sent.isDouble());
        if (read)
            requireFaithful(*read, sent);
    } else {
        const QJsonArray entries = sent.toArray();
        REQUIRE(read.size() <= entries.size());
        for (qsizetype index = 0; read.size() == entries.size() && index < read.size(); ++index)
            requireFaithful(read[index], entries[index]);
    }
}

struct ModelCase {
    QString name;
    QJsonValue (*sample)();
    void (*check)(const QJsonValue &);
};

template <typename Model>
ModelCase modelCase(const char *name)
{
    return {name, [] { return sampleOf(Model()); },
            [](const QJsonValue &sent) {
                std::optional<Model> model = fromJson<Model>(sent);
                REQUIRE(model.has_value() == sent.isObject());
                requireFaithful(model, sent);
            }};
}

#define MODEL(Model) modelCase<Model>(#Model)

/// The outermost models; the others are fields of these.
const ModelCase kModels[] = {
    MODEL(RegisterConfigModel), MODEL(AppVersionInfo),
    MODEL(LoginInfoModel),      MODEL(UserListModel),
    MODEL(SystemMsg),           MODEL(BigVideoModel),
    MODEL(AdVideoModel),        MODEL(AdvertiseModel),
    MODEL(AuthModel),           MODEL(VideoCommentListModel),
    MODEL(QVX_JXRecModel),      MODEL(KWShowModel),
    MODEL(KWVideoModel),        MODEL(SearchHotTag),
    MODEL(VIPItemModel),        MODEL(CoinItemModel),
    MODEL(CoinOrderModel),      MODEL(VIPOrderModel),
    MODEL(ChangeRec),           MODEL(UploadConfigModel),
    MODEL(CheckVideoModel),     MODEL(CenterInfo),
    MODEL(LvlCenter),           MODEL(SysNotiModel),
    MODEL(MsgUserModel),        MODEL(ChatUserInfo),
    MODEL(FindPageModel),       MODEL(LimitTaskModel),
};

QByteArray successWith(const QString &plainData)
{
    return compactJson({{"code", 200}, {"data", aesEncrypt(plainData, kKey)}}).toUtf8();
}

Answer received(const QByteArray &body)
{
    Answer answer = decryptAnswer(fromWire(200, body), kKey);
    // A failure holds nothing that a page could take for the service's word.
    REQUIRE(!answer.failed() || (!answer.code && answer.data.isUndefined() && answer.message.isEmpty()));
    return answer;
}

} // namespace

QByteArrayList seeds()
{
    QByteArrayList seeds{successWith("[1]"), R"({"code":401,"data":null,"message":"no"})"};
    for (const ModelCase &model : kModels)
        seeds << compactJson({{model.name, model.sample()}}).toUtf8();
    return seeds;
}

void check(const QByteArray &input)
{
    if (received(input).ok())
        REQUIRE(parseJson(input)["code"].toDouble() == 200);

    // Decoding a text drops its byte order mark.
    const QString text = QString::fromUtf8(input).remove(QChar::ByteOrderMark);
    const Answer answer = received(successWith(text));
    REQUIRE(answer.data == parseJson(text.toUtf8()));
    REQUIRE(answer.ok() != answer.data.isUndefined());

    for (const ModelCase &model : kModels) {
        if (const QJsonValue sent = answer.data[model.name]; !sent.isUndefined())
            model.check(sent);
    }
}

} // namespace fenniq::fuzz
