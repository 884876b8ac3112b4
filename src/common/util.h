#pragma once

#include <QString>
#include <QVariant>

namespace pdks {

// Waits the given seconds while the event loop keeps running; a value that is
// not a number, or a negative one, waits 0.01 seconds.
void PauseK(const QVariant &seconds);
// How long PauseK waits for a value, in milliseconds.
qint64 pauseMilliseconds(const QVariant &seconds);
// True when the file exists and can be opened for reading.
bool DOSYAVARMI(const QString &path);

// A stored card or registration number as plain digits; an empty or NULL one
// is the empty text, never "0".
QString storedNumberText(const QVariant &v);
// A text as a table stores it: a null text becomes the empty text, which the
// database keeps as "" rather than NULL.
inline QString storedText(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// A failure the user is told about: the exact Turkish text and title.
struct UserMessage
{
    QString text;
    QString title;
    enum Icon { None, Information, Warning, Critical, Question } icon = Warning;
};

class UserError : public std::exception
{
public:
    explicit UserError(UserMessage m)
        : m_msg(std::move(m))
    {
    }
    UserError(const QString &text, const QString &title,
              UserMessage::Icon icon = UserMessage::Warning)
        : m_msg{text, title, icon}
    {
    }
    const UserMessage &message() const { return m_msg; }
    const char *what() const noexcept override { return "UserError"; }

private:
    UserMessage m_msg;
};

// The message of a failure nothing else explains: "Bilinmeyen bir hata
// oluştu.Hata kodu:" directly followed by the error's number (or text), title "Hata".
inline const QString UNKNOWN_ERROR_TEXT = QStringLiteral("Bilinmeyen bir hata oluştu.Hata kodu:");
UserMessage unknownError(int number, UserMessage::Icon icon = UserMessage::Critical);
UserMessage unknownError(const QString &code, UserMessage::Icon icon = UserMessage::Critical);

} // namespace pdks
