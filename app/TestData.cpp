/*
 * Constructs the plain record of a test; one made without arguments has type 0 and empty strings.
 */
#include "app/TestData.h"

TestData::TestData() = default;

TestData::TestData(const QString& id, int testType, const QString& name, const QString& ip, const QString& port)
    : id(id), testType(testType), name(name), ip(ip), port(port)
{
}

TestData::~TestData() = default;
