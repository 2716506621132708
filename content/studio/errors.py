"""How the content build fails."""


class ContentError(Exception):
    """A mistake in the content. The message names the movie or file."""
