#pragma once

#include <QString>

// What the error of the given type that `read` raises says; empty where it raises none.
template <typename Error, typename Read> QString ErrorMessage(Read read) {
    try {
        read();
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}
