/*
 * Maps report field names to the cells of a record through a hash that valueOf() fills on the
 * first lookup and reuses afterwards.
 */
#include "ui/test/vodevu/session/VodEvuReportRow.h"

#include <QDebug>

void buildValueIndex(VodEvuReportRow& row)
{
    static const char* const quantities[6] = {"U", "I", "Urms", "Irms", "P", "Iq"};
    for (int p = 0; p < 6; ++p) {
        for (int k = 1; k <= 6; ++k) {
            for (int t = 0; t < 4; ++t) {
                const QString name = QStringLiteral("%1%2").arg(QLatin1String(quantities[p])).arg(k)
                                     + QStringLiteral("_t%1").arg(t);
                // Irms2_t1 has p = 3, k = 2 and t = 1, so it points at values[1][13].
                row.index.insert(name, &row.values[k - 1][4 * p + t]);
            }
        }
    }
}

double VodEvuReportRow::valueOf(const QString& name)
{
    if (index.isEmpty())
        buildValueIndex(*this);
    double* cell = index.value(name, nullptr);
    return cell ? *cell : 0.0;
}
