// Photo palettes (placeholder until the photo work lands).
