#pragma once
// What the accessibility tests ask of an object, as an AT-SPI client asks:
// its interface (a test failure where there is none) and whether a relation
// of a kind leads to another object.
#include <QAccessible>
#include <QAccessibleInterface>
#include <gtest/gtest.h>

inline QAccessibleInterface* Iface(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

inline bool Related(QAccessibleInterface* iface, QObject* other, QAccessible::Relation relation)
{
    for (const auto& [target, kind] : iface->relations(relation))
        if (target->object() == other && kind == relation) return true;
    return false;
}
