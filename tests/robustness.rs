//! Damaged corpus files: every truncation and a set of byte flips of each file and of the values
//! nested in it (extension payloads, inner keys, signed data). Each must give an error or a value,
//! never a panic; and a value must be the DER of what was read, so that encoding it gives the
//! damaged bytes back (a decoder that accepted a non-canonical form fails here). The one form
//! accepted on purpose is a component written out with its DEFAULT value, which real certificates
//! carry (`critical FALSE`): it is left out again on encoding.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{BitStringRef, IntRef, ObjectIdentifier, OctetStringRef};
use quarn::{Decode, Encode};

use common::{files, hex};
use pkix::cms::{ContentInfo, SignedData};
use pkix::crl::{CertificateList, CrlReason};
use pkix::extensions::{
    AuthorityInfoAccess, AuthorityKeyIdentifier, BasicConstraints, CertificatePolicies,
    CrlDistributionPoints, ExtendedKeyUsage, SubjectAltName,
};
use pkix::oid;
use pkix::pkcs::{CertificationRequest, EcPrivateKey, OneAsymmetricKey, RsaPrivateKey};
use pkix::x509::{Certificate, Extension};

/// Whether the input decoded; `Err` names a value that decoded but did not encode back to its
/// input, with both encodings.
type Outcome = Result<bool, String>;

/// Decodes `der` as a `T`; a value must encode to `der` again.
fn check<'a, T: Decode<'a> + Encode>(what: &str, der: &'a [u8]) -> Outcome {
    let Ok(value) = T::from_der(der) else {
        return Ok(false);
    };
    match value.to_der() {
        Ok(again) if again == der => Ok(true),
        Ok(again) if again.len() < der.len() && is_default_left_out::<T>(der, &again) => Ok(true),
        Ok(again) => Err(format!(
            "{what} {} encodes back as {}",
            hex(der),
            hex(&again)
        )),
        Err(err) => Err(format!("{what} {} does not encode back: {err}", hex(der))),
    }
}

/// Whether `again`, shorter than `der`, is the canonical form of the same value: a fixed point of
/// decoding and encoding that decodes to what `der` decoded to.
/// (Rare, so the canonical bytes are leaked to live as long as the damaged ones.)
fn is_default_left_out<'a, T: Decode<'a> + Encode>(der: &'a [u8], again: &[u8]) -> bool {
    let again: &'a [u8] = Box::leak(again.to_vec().into_boxed_slice());
    let (Ok(original), Ok(canonical)) = (T::from_der(der), T::from_der(again)) else {
        return false;
    };
    canonical.to_der().ok().as_deref() == Some(again)
        && original.to_der().ok().as_deref() == Some(again)
}

/// The decoder of an extension's payload, for the extensions the model knows.
fn payload_decoder(id: &ObjectIdentifier) -> Option<fn(&[u8]) -> Outcome> {
    let decoder: fn(&[u8]) -> Outcome = match *id {
        oid::SUBJECT_ALT_NAME => |der| check::<SubjectAltName>("subjectAltName", der),
        oid::BASIC_CONSTRAINTS => |der| check::<BasicConstraints>("basicConstraints", der),
        oid::KEY_USAGE => |der| check::<BitStringRef>("keyUsage", der),
        oid::EXT_KEY_USAGE => |der| check::<ExtendedKeyUsage>("extKeyUsage", der),
        oid::SUBJECT_KEY_IDENTIFIER => |der| check::<OctetStringRef>("subjectKeyIdentifier", der),
        oid::AUTHORITY_KEY_IDENTIFIER => {
            |der| check::<AuthorityKeyIdentifier>("authorityKeyIdentifier", der)
        }
        oid::CRL_DISTRIBUTION_POINTS => {
            |der| check::<CrlDistributionPoints>("cRLDistributionPoints", der)
        }
        oid::AUTHORITY_INFO_ACCESS => {
            |der| check::<AuthorityInfoAccess>("authorityInfoAccess", der)
        }
        oid::CERTIFICATE_POLICIES => |der| check::<CertificatePolicies>("certificatePolicies", der),
        oid::CRL_NUMBER => |der| check::<IntRef>("cRLNumber", der),
        oid::CRL_REASON => |der| check::<CrlReason>("reasonCode", der),
        _ => return None,
    };
    Some(decoder)
}

/// A DER value that a decoder of the model reads: a corpus file, an extension's payload, the key
/// inside a PKCS#8 wrapper, the SignedData inside a ContentInfo.
struct Piece {
    what: String,
    der: Vec<u8>,
    decoder: fn(&[u8]) -> Outcome,
}

impl Piece {
    fn new(what: String, der: &[u8], decoder: fn(&[u8]) -> Outcome) -> Self {
        Self {
            what,
            der: der.to_vec(),
            decoder,
        }
    }

    /// Decodes `der` in this piece's place; a panic is a test failure of its own.
    fn decode(&self, der: &[u8], damage: &str) -> Outcome {
        std::panic::catch_unwind(|| (self.decoder)(der))
            .unwrap_or_else(|_| panic!("{}, {damage}: the decoder panicked", self.what))
    }
}

fn extension_pieces(of: &str, extensions: &[Extension<'_>], pieces: &mut Vec<Piece>) {
    for extension in extensions {
        let id = &extension.extn_id;
        if let Some(decoder) = payload_decoder(id) {
            let what = format!("{of}: extension {id}");
            pieces.push(Piece::new(what, extension.extn_value.as_bytes(), decoder));
        }
    }
}

fn certificate_pieces(name: &str, der: &[u8], pieces: &mut Vec<Piece>) {
    pieces.push(Piece::new(name.to_owned(), der, |der| {
        check::<Certificate>("Certificate", der)
    }));
    let certificate = Certificate::from_der(der).unwrap();
    let extensions = certificate.tbs_certificate.extensions.unwrap_or_default();
    extension_pieces(name, &extensions, pieces);
}

fn crl_pieces(name: &str, der: &[u8], pieces: &mut Vec<Piece>) {
    pieces.push(Piece::new(name.to_owned(), der, |der| {
        check::<CertificateList>("CertificateList", der)
    }));
    let tbs = CertificateList::from_der(der).unwrap().tbs_cert_list;
    extension_pieces(
        name,
        tbs.crl_extensions.as_deref().unwrap_or_default(),
        pieces,
    );
    for entry in tbs.revoked_certificates.iter().flatten() {
        extension_pieces(
            name,
            entry.crl_entry_extensions.as_deref().unwrap_or_default(),
            pieces,
        );
    }
}

fn request_pieces(name: &str, der: &[u8], pieces: &mut Vec<Piece>) {
    pieces.push(Piece::new(name.to_owned(), der, |der| {
        check::<CertificationRequest>("CertificationRequest", der)
    }));
    let request = CertificationRequest::from_der(der).unwrap();
    for attribute in &request.certification_request_info.attributes {
        if attribute.attr_type == oid::EXTENSION_REQUEST {
            for value in &attribute.attr_values {
                extension_pieces(name, &value.decode_as::<Vec<Extension>>().unwrap(), pieces);
            }
        }
    }
}

fn key_pieces(name: &str, der: &[u8], pieces: &mut Vec<Piece>) {
    pieces.push(Piece::new(name.to_owned(), der, |der| {
        check::<OneAsymmetricKey>("OneAsymmetricKey", der)
    }));
    let key = OneAsymmetricKey::from_der(der).unwrap();
    let decoder: fn(&[u8]) -> Outcome = match key.private_key_algorithm.algorithm {
        oid::RSA_ENCRYPTION => |der| check::<RsaPrivateKey>("RSAPrivateKey", der),
        oid::EC_PUBLIC_KEY => |der| check::<EcPrivateKey>("ECPrivateKey", der),
        _ => |der| check::<OctetStringRef>("CurvePrivateKey", der),
    };
    pieces.push(Piece::new(
        format!("{name}: inner key"),
        key.private_key.as_bytes(),
        decoder,
    ));
}

fn signed_data_pieces(name: &str, der: &[u8], pieces: &mut Vec<Piece>) {
    pieces.push(Piece::new(name.to_owned(), der, |der| {
        check::<ContentInfo>("ContentInfo", der)
    }));
    let content = ContentInfo::from_der(der)
        .unwrap()
        .content
        .to_der()
        .unwrap();
    pieces.push(Piece::new(format!("{name}: SignedData"), &content, |der| {
        check::<SignedData>("SignedData", der)
    }));
}

/// Adds a corpus file of one kind and the values nested in it to the pieces.
type AddPieces = fn(&str, &[u8], &mut Vec<Piece>);

/// Every corpus file with the values nested in it, each with its decoder.
fn pieces() -> Vec<Piece> {
    let kinds: [(&str, AddPieces); 5] = [
        ("cert-", certificate_pieces),
        ("crl-", crl_pieces),
        ("csr-", request_pieces),
        ("key-", key_pieces),
        ("cms-", signed_data_pieces),
    ];
    let mut pieces = Vec::new();
    for (name, der) in files("") {
        let (_, add) = kinds
            .iter()
            .find(|(prefix, _)| name.starts_with(prefix))
            .unwrap_or_else(|| panic!("{name}: no decoder for this kind of file"));
        add(&name, &der, &mut pieces);
    }
    pieces
}

/// The offsets of the bytes that give a DER value its shape: the identifier and length octets of
/// every value, nested ones included, and the first content octet of each primitive one. Flips
/// there test the decoders; flips in the middle of a signature only change a value.
fn structure_offsets(der: &[u8]) -> Vec<usize> {
    let mut offsets = Vec::new();
    let mut windows = vec![(0, der.len())];
    while let Some((mut at, end)) = windows.pop() {
        while at + 2 <= end {
            let start = at;
            let identifier = der[at];
            let first = der[at + 1];
            at += 2;
            let len = if first < 0x80 {
                usize::from(first)
            } else {
                let count = usize::from(first & 0x7f);
                if count > 3 || at + count > end {
                    break;
                }
                let len = der[at..at + count]
                    .iter()
                    .fold(0, |len, &byte| len << 8 | usize::from(byte));
                at += count;
                len
            };
            if at + len > end {
                break;
            }
            offsets.extend(start..at);
            if identifier & 0x20 != 0 {
                windows.push((at, at + len));
            } else if len > 0 {
                offsets.push(at);
            }
            at += len;
        }
    }
    offsets.sort_unstable();
    offsets
}

#[test]
fn intact_pieces_decode_canonically() {
    for piece in pieces() {
        let decoded = piece.decode(&piece.der, "intact");
        assert_eq!(decoded, Ok(true), "{}", piece.what);
    }
}

#[test]
fn every_truncation_is_rejected() {
    for piece in pieces() {
        for len in 0..piece.der.len() {
            let decoded = piece.decode(&piece.der[..len], &format!("cut to {len} bytes"));
            assert_eq!(decoded, Ok(false), "{}, cut to {len} bytes", piece.what);
        }
    }
}

/// The faults that flipping bits at `offsets` of `piece` brings out.
fn flip_faults(piece: &Piece, offsets: &[usize]) -> Vec<String> {
    let mut faults = Vec::new();
    let mut damaged = piece.der.clone();
    for &at in offsets {
        for mask in [0x01, 0x20, 0x80, 0xff] {
            damaged[at] = piece.der[at] ^ mask;
            let damage = format!("byte {at} ^ {mask:#04x}");
            if let Err(fault) = piece.decode(&damaged, &damage) {
                faults.push(format!("{}, {damage}: {fault}", piece.what));
            }
        }
        damaged[at] = piece.der[at];
    }
    faults
}

#[test]
fn byte_flips_give_an_error_or_canonical_der() {
    let pieces = pieces();
    let work: Vec<(&Piece, Vec<usize>)> = pieces
        .iter()
        .flat_map(|piece| {
            let offsets = structure_offsets(&piece.der);
            let chunks: Vec<Vec<usize>> = offsets.chunks(128).map(<[usize]>::to_vec).collect();
            chunks.into_iter().map(move |chunk| (piece, chunk))
        })
        .collect();
    // Tens of thousands of decodes: spread over threads, they take about a second.
    let faults: Vec<String> = std::thread::scope(|scope| {
        let flips: Vec<_> = work
            .iter()
            .map(|(piece, offsets)| scope.spawn(|| flip_faults(piece, offsets)))
            .collect();
        flips
            .into_iter()
            .flat_map(|flip| flip.join().expect("flip thread"))
            .collect()
    });
    let shown = faults.len().min(10);
    assert!(
        faults.is_empty(),
        "{} non-canonical decodes, the first {shown}:\n{}",
        faults.len(),
        faults[..shown].join("\n")
    );
}
