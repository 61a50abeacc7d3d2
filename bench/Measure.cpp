/*
 * Takes the timings, reduces them to one number and prints them as lines of a fixed-width report.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace tolvane::bench {

QList<double> samples(int count, const std::function<void()> &work)
{
    QList<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        work();
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    return times;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // An even count averages the middle pair: 1, 2, 4, 9 gives 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double lowerQuartile(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Eight values give index 1, the second smallest.
    return values[(values.size() - 1) / 4];
}

void printHeading()
{
    std::printf("%-58s %12s %12s %8s  %s\n", "work (medians)", "ours ms", "floor ms", "ratio",
                "goal");
}

void print(const Figure &figure)
{
    // A floor of zero prints a ratio of 0 instead of dividing by it.
    const double ratio = figure.floor > 0 ? figure.ours / figure.floor : 0;
    std::printf("%-58s %12.3f %12.3f %7.1fx  %s\n", qPrintable(figure.work), figure.ours,
                figure.floor, ratio, qPrintable(figure.goal));
    // Pushes the line out at once, even into a pipe.
    std::fflush(stdout);
}

} // namespace tolvane::bench
