# Qt dialogs.
