"""The measurements of `make bench`. Each group is a function that takes the rig and returns rows of the table."""
