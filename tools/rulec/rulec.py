#!/usr/bin/env python3
"""Rule compiler of the grammar checker. See tools/rulec/README.md."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rulec.main import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
