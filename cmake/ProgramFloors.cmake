# The program's folders and their floors, ground first. A file may include headers of its own
# folder, of a folder on the same floor, or of one below; never of a folder above.
# Subfolders (platform/desktop, composer/model, ...) stand on their folder's floor.
set(PROGRAM_FLOORS
  platform=0
  core=1
  music=2
  notation=3 ui=3
  services=4
  reading=5 metronome=5 dialogs=5 eartraining=5 composer=5
  app=6)
