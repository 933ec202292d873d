//! openssl's C decoders and encoders of the same certificates, CRL and OCTET STRINGs, as the
//! reference of a C implementation. Its `i2d_X509` would only copy the encoding it kept from
//! decoding; `i2d_re_X509_tbs` encodes the signed part again, which is nearly all of it.

use std::ffi::{c_int, c_long, c_void};
use std::ptr;

use crate::{Side, Workload};

#[link(name = "crypto")]
extern "C" {
    fn d2i_X509(out: *mut *mut c_void, input: *mut *const u8, len: c_long) -> *mut c_void;
    fn i2d_re_X509_tbs(x509: *mut c_void, out: *mut *mut u8) -> c_int;
    fn X509_free(x509: *mut c_void);
    fn d2i_X509_CRL(out: *mut *mut c_void, input: *mut *const u8, len: c_long) -> *mut c_void;
    fn i2d_re_X509_CRL_tbs(crl: *mut c_void, out: *mut *mut u8) -> c_int;
    fn X509_CRL_free(crl: *mut c_void);
    fn d2i_ASN1_OCTET_STRING(
        out: *mut *mut c_void,
        input: *mut *const u8,
        len: c_long,
    ) -> *mut c_void;
    fn ASN1_OCTET_STRING_free(value: *mut c_void);
}

type Decoder = unsafe extern "C" fn(*mut *mut c_void, *mut *const u8, c_long) -> *mut c_void;
type Encoder = unsafe extern "C" fn(*mut c_void, *mut *mut u8) -> c_int;

/// Decodes `der` with `decode`: the object, null when openssl refuses it.
fn decode(decode: Decoder, der: &[u8]) -> *mut c_void {
    let mut input = der.as_ptr();
    // SAFETY: openssl reads at most `len` bytes from `input`.
    unsafe { decode(ptr::null_mut(), &mut input, der.len() as c_long) }
}

/// Encodes `object` into a buffer as long as the encoding it came from; the bytes written.
fn encode(encode: Encoder, object: *mut c_void, room: usize) -> usize {
    let mut buffer = vec![0u8; room];
    let mut out = buffer.as_mut_ptr();
    // SAFETY: the signed part is shorter than the whole encoding that `room` holds.
    let written = unsafe { encode(object, &mut out) };
    assert!(
        written > 0 && written as usize <= room,
        "openssl failed to encode"
    );
    written as usize
}

pub struct Openssl<'a> {
    input: &'a crate::Input,
    certificates: Vec<*mut c_void>,
    crl: *mut c_void,
}

impl<'a> Openssl<'a> {
    pub fn new(input: &'a crate::Input) -> Self {
        let certificates = input
            .certificates
            .iter()
            .map(|der| decode(d2i_X509, der))
            .collect::<Vec<_>>();
        assert!(
            certificates.iter().all(|c| !c.is_null()),
            "openssl decodes every certificate"
        );
        let crl = decode(d2i_X509_CRL, &input.crl);
        assert!(!crl.is_null(), "openssl decodes the CRL");
        Self {
            input,
            certificates,
            crl,
        }
    }

    pub fn decodes_certificate(der: &[u8]) -> bool {
        let certificate = decode(d2i_X509, der);
        // SAFETY: freeing what d2i_X509 gave, null included.
        unsafe { X509_free(certificate) };
        !certificate.is_null()
    }

    fn decode_and_free(
        decoder: Decoder,
        free: unsafe extern "C" fn(*mut c_void),
        der: &[u8],
    ) -> usize {
        let object = decode(decoder, der);
        assert!(!object.is_null(), "openssl decodes the value");
        // SAFETY: the object came from the decoder, whose type `free` takes.
        unsafe { free(object) };
        der.len()
    }
}

impl Drop for Openssl<'_> {
    fn drop(&mut self) {
        // SAFETY: each came from its d2i function and is freed once.
        unsafe {
            self.certificates.iter().for_each(|&c| X509_free(c));
            X509_CRL_free(self.crl);
        }
    }
}

impl Side for Openssl<'_> {
    fn run(&self, workload: Workload) -> Option<usize> {
        let input = self.input;
        Some(match workload {
            Workload::CertificateDecode => input
                .certificates
                .iter()
                .map(|der| Self::decode_and_free(d2i_X509, X509_free, der))
                .sum(),
            Workload::CertificateEncode => self
                .certificates
                .iter()
                .zip(&input.certificates)
                .map(|(&c, der)| encode(i2d_re_X509_tbs, c, der.len()))
                .sum(),
            Workload::SetOfSortEncode
            | Workload::OidSequenceDecode
            | Workload::IntegerSequenceDecode
            | Workload::BooleanSequenceDecode
            | Workload::StringSequenceDecode => return None,
            Workload::OctetStringDecode => input
                .octet_strings
                .iter()
                .map(|der| {
                    Self::decode_and_free(d2i_ASN1_OCTET_STRING, ASN1_OCTET_STRING_free, der)
                })
                .sum(),
            Workload::CrlDecode => Self::decode_and_free(d2i_X509_CRL, X509_CRL_free, &input.crl),
            Workload::CrlEncode => encode(i2d_re_X509_CRL_tbs, self.crl, input.crl.len()),
        })
    }
}
