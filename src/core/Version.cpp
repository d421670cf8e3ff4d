#include "core/Version.h"

#include "core/Text.h"

#include <QStringList>

#include <vector>

namespace fenniq {
namespace {

/// The numbers of a dotted code without its trailing zeros; none when a component is not a number.
std::vector<qint64> components(const QString &code)
{
    std::vector<qint64> numbers;
    for (const QString &component : code.split(u'.')) {
        const auto number = toInteger(component);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

bool isNewerVersion(const QString &code, const QString &current)
{
    return components(code) > components(code.contains(u'.') ? current : QString(current).remove(u'.'));
}

} // namespace fenniq
