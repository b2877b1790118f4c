#pragma once

#include "instrument/UiEquipment.h"
#include "tests/support/FakeAnalyserThread.h"

#include <QStringList>

#include <memory>

// One instrument page against a fake analyser of the same (or another) model on 127.0.0.1.
// Message boxes are answered with Ok and recorded as "title|text".
struct PageFixture
{
    explicit PageFixture(const QString& pageModel, const QString& deviceModel = QString());
    ~PageFixture();

    bool connect();
    // Waits until the page has left the readback (state "call" or nothing more to read).
    bool waitForReadback(int expectedReplies);
    QStringList formReplies() const;
    // Waits until the page has read every setting back after connecting: the reply to the last
    // readback query of its model has come (or a wrong model stopped the readback).
    void settle();
    bool readbackDone() const;

    FakeAnalyserThread fake;
    std::unique_ptr<UiEquipment> page;
    QStringList boxes;
    // Every reply the page handed to its settings form (ConnectInfo), in order.
    QStringList replies;
    QString id;
};

// The model's parameter file as shipped, in "./config/" of the test's folder: the page's
// acquisition control panel reads it when it is made (U1 and I1 checked).
void stageModelParameters(const QString& model);

// The queries of the Z512H settings readback after "*IDN?", in their order.
QStringList z512ReadbackQueries();

// Where screenshots and transcripts go: the test's working folder.
QString notesPath(const QString& fileName);
