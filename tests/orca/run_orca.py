"""Orca as its own launcher starts it, with its debug log, minus that launcher's
dealings with other Orcas: it stops every Orca of the user on --replace, on every
display, and refuses to start beside one otherwise. A developer's own screen
reader must neither stop this one nor be stopped by it.

usage: run_orca.py LOG
The log is written line by line, so that what Orca said is there to wait on."""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402  (after the debug file, as the launcher does)

manager = orca.getSettingsManager()
# No speech synthesiser: the log records every utterance all the same.
manager.activate(None, {"enableSpeech": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
