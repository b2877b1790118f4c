#pragma once

#include <QByteArray>
#include <QString>

class Qctr;
class QTreeWidgetItem;

// What the acquisition panel's tests share: the model "Meter" with its parameter file in "config/"
// (written afresh before each test, "tmp/" of the project copies emptied), and what a test reads
// of that file and of the panel's tree.
namespace QctrFixture {

// The model's file: the groups Voltage and Current of two parameters each, U1 and I1 checked.
extern const QByteArray kTree;

// Before each test: the language English, "config/" holding only the model's file, "tmp/" empty.
void freshFolders();
void writeFile(const QString& path, const QByteArray& bytes);
// The model's file as it is on the disk; empty when there is none.
QByteArray modelFile();
// "Name|Color|Checked" of the element in the model's file.
QString inFile(const QString& element);
// The item of that name in the panel's tree (a category, group or parameter), or null.
QTreeWidgetItem* item(Qctr& panel, const QString& name);

}
