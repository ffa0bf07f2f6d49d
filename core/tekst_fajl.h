// Text-line input from a file, read in large blocks.
#pragma once
