# The layers of the program, lowest first. A layer uses only the layers before
# it; the build enforces this (each layer's library sees only its own folder
# and the folders below it) and the LayerOrder test names any include that
# reaches upwards.
set(ALBUM_CORE_LAYERS
  platform image project render templates photos music_lyrics effects production workspace)
