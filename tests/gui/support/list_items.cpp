/*
 * Goes through a list widget row by row, to find a line or collect texts.
 */
#include "support/list_items.h"

#include <QListWidget>

namespace varnholt::testing {

QListWidgetItem* ItemWithData(QListWidget* list, int data) {
    // A line without data reads as 0; the first match wins.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == data) return list->item(row);
    return nullptr;
}

QStringList ListTexts(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

}  // namespace varnholt::testing
