"""Makes the recordings from the words and the scores, and measures them. It needs the tools of packages.txt."""
