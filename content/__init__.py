"""The packaged content: art, voices, songs and the templates that turn them into movies."""
