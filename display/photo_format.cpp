// Packed-image parser (placeholder until the photo work lands).
