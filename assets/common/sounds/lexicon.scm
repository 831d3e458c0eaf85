; How the voice says what is no word. Phones of the CMU lexicon; 1 stresses the syllable.
(lex.add.entry '("hmm" nil (((hh ah m) 1))))
(lex.add.entry '("mm" nil (((m ah m) 1))))
(lex.add.entry '("hmph" nil (((hh ah m f) 1))))
(lex.add.entry '("uh" nil (((ah) 1))))
(lex.add.entry '("ooh" nil (((uw) 1))))
