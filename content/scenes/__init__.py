"""The movies of the four play modes. Each is written once, and made for both characters."""
