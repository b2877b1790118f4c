#pragma once

#include <QString>

// What a report asks its owner about the data set of one template page before laying it out:
// the owner sets recordCount, and the page's data band is repeated that many times.
struct DataSetInfo
{
    int reportPage = 0;     // index of the template page the data band belongs to
    QString dataSetName;    // the page's "dataset" attribute, empty when it has none
    int recordCount = 1;    // records to print; a report whose owner says nothing prints one
};
