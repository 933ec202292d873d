//! Just enough PEM (RFC 7468) to read a certificate file: the first `CERTIFICATE` block, its base64
//! body decoded. Anything that does not start like PEM is taken as DER.

const BEGIN: &str = "-----BEGIN CERTIFICATE-----";
const END: &str = "-----END CERTIFICATE-----";

/// The DER inside `input`: the body of its first certificate block if it is PEM, else `input`.
pub fn der_of(input: &[u8]) -> Result<Vec<u8>, String> {
    let Ok(text) = std::str::from_utf8(input) else {
        return Ok(input.to_vec());
    };
    if !text.trim_start().starts_with("-----BEGIN ") {
        return Ok(input.to_vec());
    }
    let start = text
        .find(BEGIN)
        .ok_or("PEM input holds no CERTIFICATE block")?;
    let body = &text[start + BEGIN.len()..];
    let end = body
        .find(END)
        .ok_or("PEM CERTIFICATE block has no END line")?;
    decode_base64(&body[..end])
}

fn decode_base64(text: &str) -> Result<Vec<u8>, String> {
    let mut out = Vec::with_capacity(text.len() / 4 * 3);
    let mut group = 0u32;
    let mut filled = 0;
    let mut padding = 0;
    for byte in text.bytes().filter(|b| !b.is_ascii_whitespace()) {
        if byte == b'=' {
            padding += 1;
            group <<= 6;
        } else if padding > 0 {
            return Err("PEM body has data after its base64 padding".into());
        } else {
            group = group << 6 | sextet(byte)?;
        }
        filled += 1;
        if filled == 4 {
            let bytes = group.to_be_bytes();
            if padding > 2 {
                return Err("PEM body has too much base64 padding".into());
            }
            out.extend_from_slice(&bytes[1..4 - padding]);
            group = 0;
            filled = 0;
        }
    }
    if filled != 0 {
        return Err("PEM body is not a whole number of base64 groups".into());
    }
    Ok(out)
}

fn sextet(byte: u8) -> Result<u32, String> {
    let value = match byte {
        b'A'..=b'Z' => byte - b'A',
        b'a'..=b'z' => byte - b'a' + 26,
        b'0'..=b'9' => byte - b'0' + 52,
        b'+' => 62,
        b'/' => 63,
        _ => {
            return Err(format!(
                "PEM body has a byte that is not base64: {byte:#04x}"
            ))
        }
    };
    Ok(u32::from(value))
}
