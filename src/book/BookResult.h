#pragma once

// What the book answers: a value, or what went wrong in the user's language.

#include <QString>

#include <optional>
#include <utility>

template <typename T> class BookResult {
public:
    BookResult(T value) : m_value(std::move(value)) {}

    static BookResult Failure(QString message) {
        BookResult result;
        result.m_error = std::move(message);
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return &*m_value; }
    // Empty when there is a value.
    const QString& error() const { return m_error; }

private:
    BookResult() = default;

    std::optional<T> m_value;
    QString m_error;
};

// For what answers with nothing but success.
struct Done {};
using BookStatus = BookResult<Done>;
