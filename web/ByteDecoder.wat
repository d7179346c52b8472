;; The page's decoder of the program's and the data files' bytes. The page holds each byte as
;; one character of the same number (web/WritePage.mjs), but for NUL, LF, CR, '"', '<' and '\',
;; which a string or the page's parser would change or end on: each of them is written as a
;; stand-in, one of the characters the file holds least, and each of those, where the file
;; holds it, and the escape, as the escape and a digit. The browser writes the characters as
;; UTF-8 into this memory, one byte for a character under 128 and two for the rest, and bytes
;; turns them back, many times faster than a loop of the page's script.
;; Assembled by the build (wasm-as) and written into the page as its own bytes are.
(module
  (memory (export "memory") 1)
  ;; The page puts, at 0, the byte each character stands for (a stand-in its byte, any other
  ;; character its own); at 256, the seven characters whose own bytes follow the escape, in
  ;; the order of their digits; at 512, the text's length bytes of UTF-8, of which the first
  ;; skipped are those seven characters. The bytes go to 512 on; the answer is how many.
  (func (export "bytes") (param $skipped i32) (param $length i32) (param $escape i32) (result i32)
    (local $from i32) (local $to i32) (local $end i32) (local $code i32) (local $escaped i32)
    (local.set $from (i32.add (i32.const 512) (local.get $skipped)))
    (local.set $to (i32.const 512))
    (local.set $end (i32.add (i32.const 512) (local.get $length)))
    (block $done
      (loop $next
        (br_if $done (i32.ge_u (local.get $from) (local.get $end)))
        (local.set $code (i32.load8_u (local.get $from)))
        (if (i32.lt_u (local.get $code) (i32.const 128))
          (then (local.set $from (i32.add (local.get $from) (i32.const 1))))
          (else
            ;; 0xC2 or 0xC3, then 10xxxxxx: the character's top two bits, then its other six.
            (local.set $code
              (i32.or (i32.shl (i32.and (local.get $code) (i32.const 3)) (i32.const 6))
                      (i32.and (i32.load8_u offset=1 (local.get $from)) (i32.const 63))))
            (local.set $from (i32.add (local.get $from) (i32.const 2)))))
        (if (local.get $escaped)
          (then
            ;; The digit after the escape: the own byte of that character.
            (i32.store8 (local.get $to) (i32.load8_u offset=256 (i32.sub (local.get $code) (i32.const 48))))
            (local.set $to (i32.add (local.get $to) (i32.const 1)))
            (local.set $escaped (i32.const 0)))
          (else
            (if (i32.eq (local.get $code) (local.get $escape))
              (then (local.set $escaped (i32.const 1)))
              (else
                (i32.store8 (local.get $to) (i32.load8_u (local.get $code)))
                (local.set $to (i32.add (local.get $to) (i32.const 1)))))))
        (br $next)))
    (i32.sub (local.get $to) (i32.const 512))))
