"""Local stand-ins for the services that the app talks to."""
