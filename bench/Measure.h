#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace tolvane::bench {

// Times one piece of work: each call of `work` is one sample, in milliseconds.
QList<double> samples(int count, const std::function<void()> &work);

double median(QList<double> values);
// The value a quarter of the way up the sorted values.
double lowerQuartile(QList<double> values);

// One line of the report: our figure, the floor measured in the same run (the same work in
// raw SQL on the same file), their ratio, and what the goal asks.
struct Figure
{
    QString work;
    double ours = 0;  // median, ms
    double floor = 0; // median, ms
    QString goal;
};

void printHeading();
void print(const Figure &figure);

} // namespace tolvane::bench
