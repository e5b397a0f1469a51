#!/usr/bin/python3
"""Starts Orca so that every utterance is written to a file the moment Orca speaks it.

Orca keeps no speech log a test could wait on: Orca 43 logs its speech in memory, Orca 48 only
through its debug file, which it writes at exit. So this hooks Orca's speech module (the same
entry points in both: _speak for text, and key echo and characters under their names of either
version) and writes one time-stamped line an utterance, "HH:MM:SS.mmm SPEECH OUTPUT: 'text'",
line breaks inside the text written as blanks. It then starts Orca as its launcher does, but
without the launcher's refusal to run beside another Orca of the same user, and without
renaming the process to "orca", so that a test's Orca and the user's own never meet.

Environment: ORCA_SPEECH_LOG, the speech log; ORCA_DEBUG_LOG, optionally Orca's full debug
log, line-buffered; ORCA_PREFS_DIR, Orca's settings folder.
"""
import importlib
import os
import sys
import threading
import time

sys.prefix = "/usr"

# Orca's modules in its launcher's order: those of Orca 48 import each other in a circle that
# resolves only this way; those an older Orca lacks are skipped.
for name in ("debug", "debugging_tools_manager", "messages", "settings", "script_manager",
             "settings_manager"):
    try:
        importlib.import_module("orca." + name)
    except ImportError:
        pass
from orca import debug, settings, settings_manager, speech  # noqa: E402

_log = open(os.environ["ORCA_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")
_lock = threading.Lock()


def said(text):
    now = time.time()
    stamp = time.strftime("%H:%M:%S", time.localtime(now)) + ".%03d" % (int(now * 1000) % 1000)
    line = " ".join(str(text).split())
    with _lock:
        _log.write("%s SPEECH OUTPUT: '%s'\n" % (stamp, line))


def hooked(function, words):
    """`function` of the speech module, writing words(arguments) to the log first."""
    def speak(*args, **kwargs):
        if not settings.silenceSpeech:
            said(words(*args))
        return function(*args, **kwargs)
    return speak


def key_name(event, *_):
    get = getattr(event, "get_key_name", None) or event.getKeyName
    return get()


speech._speak = hooked(speech._speak, lambda text, *_: text)
for name in ("speakKeyEvent", "speak_key_event"):
    if hasattr(speech, name):
        setattr(speech, name, hooked(getattr(speech, name), key_name))
for name in ("speakCharacter", "speak_character"):
    if hasattr(speech, name):
        setattr(speech, name, hooked(getattr(speech, name), lambda character, *_: character))

if os.environ.get("ORCA_DEBUG_LOG"):
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(os.environ["ORCA_DEBUG_LOG"], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

if hasattr(settings_manager, "get_manager"):
    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir
else:
    manager = orca.getSettingsManager()
    prefs_dir = manager.getPrefsDir
manager.activate(os.environ.get("ORCA_PREFS_DIR") or None, {})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
