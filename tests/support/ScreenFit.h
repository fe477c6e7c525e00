#pragma once

#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

// The window is as wide or as high as its screen: its contents may scroll that way.
bool FillsScreenWidth(const QWidget& window);
bool FillsScreenHeight(const QWidget& window);
// Where the window's frame reaches past its screen's available area; empty where it does not.
QString OffScreen(const QWidget& window);
// Each column of the table narrower than its caption or its widest cell, by its caption.
QStringList NarrowColumns(const QTableView& table);
