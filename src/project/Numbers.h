#pragma once

#include <QStringView>

#include <optional>

// Numbers read back from cells and files. Both "," and "." are taken as the decimal separator, so a
// project saved under a French locale opens under any other; spaces around the number are ignored.
std::optional<int> ParseInteger(QStringView text);
std::optional<double> ParseDecimal(QStringView text);
