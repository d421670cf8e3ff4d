/*
 * Checks a nick while it is typed and again when it is saved, then hands it to the handler given
 * by the page that opened this one. Nothing is sent from here.
 */
#include "features/account/profile/QVX_NicknameController.h"

#include "core/Text.h"

namespace fenniq {
namespace {

constexpr qsizetype kLongestNick = 8;

} // namespace

QVX_NicknameController::QVX_NicknameController(Context &context, NameChangeHandler nameChangeHandler)
    : QVX_BaseViewController(context, "Account/NicknamePage")
    , m_nameChangeHandler(std::move(nameChangeHandler))
{
}

void QVX_NicknameController::textEdited(const QString &text)
{
    m_canSave = !text.isEmpty() && characterCount(text) <= kLongestNick;
    emit canSaveChanged();
}

void QVX_NicknameController::save(const QString &text)
{
    // Eight characters pass, nine bring the error. An empty text or the nick already stored is
    // dropped without a message.
    if (characterCount(text) > kLongestNick)
        showToast(ToastKind::Error, "昵称不能超过8个字");
    else if (!text.isEmpty() && text != storedNick())
        m_nameChangeHandler(text);
}

} // namespace fenniq
