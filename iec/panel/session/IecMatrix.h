#pragma once

#include <QList>

// The left result matrix of a function: title, note, column and row labels (source texts).
struct IecMatrix
{
    const char* title = "";
    const char* note = "";
    QList<const char*> columns;
    QList<const char*> rows;
    int fixedRows = 0; // rows of a matrix without row labels
};
