#pragma once

#include <QString>

#include <exception>
#include <string>

// The family of errors that a handler may raise and the application shows to the player.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : MessageText(std::move(message)), Utf8(MessageText.toStdString()) {}
    const QString& Message() const { return MessageText; }
    const char* what() const noexcept override { return Utf8.c_str(); }

private:
    QString MessageText;
    std::string Utf8;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
