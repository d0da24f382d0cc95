// The game file: one 162-byte record of 81 (digit, original flag) pairs, column by column.
#pragma once
