// Qt's JSON parser is not instrumented, so libFuzzer can't learn its grammar, and nearly every change of
// bytes ends there. An input that is JSON therefore mostly has one of its values changed instead.

#include "core/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

// Provided by libFuzzer under this C name. It changes the bytes in place and returns their new
// count, at most `maxSize`.
extern "C" size_t LLVMFuzzerMutate(char *data, size_t size, size_t maxSize);

namespace {

// Picks a value at the edge of what readers expect: empty, nested, of another type, or a number at
// or just past a type's limits.
QJsonValue oddValue(QRandomGenerator &random)
{
    static const QJsonArray values = fenniq::parseJson(R"([
        null, true, false, [], {}, [null], [[]], [{}], 0, 1, -1, 200, 401, 0.5, -0.0, 1e308, -1e308, 5e-324,
        2147483648, 9007199254740993, 9223372036854775807, -9223372036854775808, 9223372036854775808,
        "", " 1", "+1", "0x10", "1.5", "1e999", "nan", "inf", "9223372036854775807", "9223372036854775808",
        "\u0000", "\ud800", "\ufeff", "视频😀", "..", "/", "{}", "text", "image"
    ])")
                                         .toArray();
    // `bounded` excludes its argument, so the index stays within the list.
    return values[random.bounded(values.size())];
}

QString mutatedText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const size_t size = bytes.size();
    // Leaves 16 bytes of room for growth: a text of 3 bytes may become up to 19. Bytes that are no
    // longer UTF-8 turn into replacement characters.
    bytes.resize(bytes.size() + 16);
    return QString::fromUtf8(bytes.data(), qsizetype(LLVMFuzzerMutate(bytes.data(), size, bytes.size())));
}

// Follows one random path down and changes a single place on it. Each level may end the path early
// by replacing the whole value.
QJsonValue mutated(const QJsonValue &value, QRandomGenerator &random)
{
    const auto oneIn = [&](int count) { return random.bounded(count) == 0; };
    if (oneIn(12))
        return oddValue(random);

    if (QJsonObject object = value.toObject(); !object.isEmpty()) {
        const auto member = object.begin() + random.bounded(object.size());
        if (oneIn(12))
            object.erase(member);
        else
            *member = mutated(*member, random);
        return object;
    }
    if (QJsonArray array = value.toArray(); !array.isEmpty()) {
        const qsizetype index = random.bounded(array.size());
        // An entry is removed in 8 of 64 cases, doubled in 7 and changed in 49.
        if (oneIn(8))
            array.removeAt(index);
        else if (oneIn(8))
            array.append(array.at(index));
        else
            array[index] = mutated(array.at(index), random);
        return array;
    }
    // The service likes to send JSON as a text inside JSON.
    if (const auto inner = fenniq::toDictionary(value.toString()))
        return fenniq::compactJson(mutated(*inner, random).toObject());
    // Two texts in three are changed as bytes. Numbers, booleans, null and empty containers are
    // replaced outright.
    return value.isString() && !oneIn(3) ? mutatedText(value.toString()) : oddValue(random);
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(char *data, size_t size, size_t maxSize, unsigned seed)
{
    QRandomGenerator random(seed);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(data, qsizetype(size))).object();
    // One object in eight still goes to the byte mutator, so broken JSON keeps coming.
    if (!object.isEmpty() && random.bounded(8) != 0) {
        const QByteArray json = fenniq::compactJson(mutated(object, random).toObject()).toUtf8();
        // The buffer is written only if the result fits; otherwise the untouched input is mutated
        // as bytes.
        if (size_t(json.size()) <= maxSize)
            return std::ranges::copy(json, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
