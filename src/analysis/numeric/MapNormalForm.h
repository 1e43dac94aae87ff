#pragma once

#include <vector>

// Puts a two-dimensional configuration in the form the maps show it in, which is also what makes two
// computations comparable: centred; turned to its principal axes, the first along the largest spread; scaled
// so that the mean squared distance from the centre is 1; each axis pointed so that the first point off it
// (|coordinate| > 1e-12) has a positive coordinate. A configuration whose points all coincide is only
// centred. Sums run in point order.
void ToMapNormalForm(std::vector<double>& x, std::vector<double>& y);
