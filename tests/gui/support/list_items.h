#pragma once
// Test helpers for list boxes: an item found by its item data, and the texts of every line.

#include <QStringList>

class QListWidget;
class QListWidgetItem;

namespace varnholt::testing {

// The item whose item data (Qt::UserRole) is data, or nullptr.
QListWidgetItem* ItemWithData(QListWidget* list, int data);

// The text of every line, top to bottom.
QStringList ListTexts(QListWidget* list);

}  // namespace varnholt::testing
