# Qt implementations of the platform services.
# (files are added here by the application shell)
