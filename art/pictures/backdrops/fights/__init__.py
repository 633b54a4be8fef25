"""Fight backdrops. Monsters stand anywhere in the lower five eighths of the frame, so that ground is kept open."""
