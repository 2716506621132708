"""What the servers carry: the update tree and the web site. docs/publishing.md tells how to publish them."""
