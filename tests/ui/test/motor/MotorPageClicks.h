#pragma once

#include "tests/support/DebianPython.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "app/services/messgeWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <QtTest>

// What the motor page tests do as a user: a click on the tool bar's button of an action or on a
// push button, the boxes seen so far as "title|text", the busy overlay of a retrieval, what the
// data table shows, and a CSV file the page wrote as Python's csv module reads it.
namespace MotorPageClicks {

// The text the data table shows in a cell; a null string where it shows none.
inline QString cell(const QTableView* table, int row, int column)
{
    const QVariant shown = table->model()->index(row, column).data(Qt::DisplayRole);
    return shown.isValid() ? shown.toString() : QString();
}

inline QString header(const QTableView* table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

inline void clickTool(QWidget* page, const QString& name)
{
    PageTestSupport::clickTool(page, name);
}

inline void clickButton(QWidget* page, const QString& name)
{
    auto* button = page->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList seen(const MessageBoxCatcher& boxes)
{
    QStringList all;
    for (int i = 0; i < boxes.texts.size(); ++i)
        all << boxes.titles.at(i) + QLatin1Char('|') + boxes.texts.at(i);
    return all;
}

// The busy overlay of the latest retrieval (shown or closed), or null.
inline messgeWindow* overlay()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<messgeWindow*>(w))
            return o;
    return nullptr;
}

// The file's rows, each a list of its fields.
inline QJsonArray readCsv(const QString& path)
{
    return DebianPython::json(QStringLiteral("import csv, json, sys\n"
                                             "with open(sys.argv[1], newline='') as f:\n"
                                             "    print(json.dumps(list(csv.reader(f))))\n"),
                              {path})
        .toArray();
}

inline QStringList strings(const QJsonValue& row)
{
    QStringList out;
    for (const QJsonValue& v : row.toArray())
        out << v.toString();
    return out;
}

}
