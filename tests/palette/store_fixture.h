#pragma once
// What the store's tests share: a folder of their own, files read and
// written whole, and a store's signals recorded.
#include <ostream>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include "palette/store.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace storetest {

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The entries of `folder` but the lock file, sorted.
inline QStringList Entries(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral(".lock"));
    entries.sort();
    return entries;
}

struct Recorder {
    explicit Recorder(palette::Store& store)
    {
        QObject::connect(&store, &palette::Store::Changed, [this] { ++changed; });
        QObject::connect(&store, &palette::Store::Notice, [this](const QString& text) { notices << text; });
    }
    int changed = 0;
    QStringList notices;
};

inline tonegrid::TColorRGB Grey(int level)
{
    const auto v = static_cast<std::uint8_t>(level);
    return {v, v, v};
}

}  // namespace storetest
