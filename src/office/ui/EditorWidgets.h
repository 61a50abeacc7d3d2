#pragma once

#include <QString>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace tolvane::office {

// The controls every reference editor page is made of, named so that anyone can find them.

// A push button with its object name and caption.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);

// The editor's title in bold capitals over its list.
QLabel *makeTitle(QWidget *parent, const QString &text);

// A read-only list of whole rows over the model.
QTableView *makeGrid(QWidget *parent, const QString &name, QAbstractItemModel *model);

} // namespace tolvane::office
