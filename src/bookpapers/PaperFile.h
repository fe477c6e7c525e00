#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` into the file at `path` whole or not at all: into a file beside it first,
// which takes its name only once every byte is written, so that a failure leaves no half file
// and an earlier file as it was. Answers the failure in Czech; empty once saved.
QString SaveWholeFile(const QString& path, const QByteArray& bytes);
