#pragma once

// What every benchmark program does after creating its application object: the program's values
// reset and the locale set as the tests pin it, then the benchmarks the command line asks for.

#include "core/Mod1.h"

#include <QLocale>
#include <benchmark/benchmark.h>

inline int BenchmarksDraaien(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Mod1::Reset();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
