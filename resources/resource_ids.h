// Numeric identifiers of the resources the executable carries. Included by the
// resource script and by C++ code alike, so it holds only #defines.
#pragma once

#define IDI_QUENLORE 100
#define IDA_ACCELERATORS 103

// String table: the first texts shown before the text archive has been read.
#define IDS_FIRST 1300
