/*
 * The default SetUp does nothing: it neither opens the panel nor pays.
 */
#include "app/result_panel.h"

void ResultPanel::SetUp(int, int, int, int) {}
