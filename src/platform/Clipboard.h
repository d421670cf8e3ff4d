#pragma once

#include <QString>

namespace fenniq {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Empty when the clipboard holds no text.
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

} // namespace fenniq
